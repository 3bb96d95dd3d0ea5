<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the About box&apos;s button, drawn in its picture</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>%1 v%2.%3.%4</source>
        <extracomment>the About box title: %1 the game&apos;s name, then its version</extracomment>
        <translation>%1 v%2.%3.%4</translation>
    </message>
    <message>
        <source>No web browser could be started to show %1.</source>
        <translation>无法启动网页浏览器来显示 %1。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>ZANT Pai Gow: Pai Gow with the 32 Chinese dominoes, one player against the computer dealer, for play money.</source>
        <translation>ZANT 牌九：用 32 张中国骨牌玩的牌九，一位玩家对电脑庄家，以游戏币下注。</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>显示本帮助后退出。</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>显示版本后退出。</translation>
    </message>
    <message>
        <source>Starts with deal number &lt;N&gt;, from 1 to 999999999.</source>
        <translation>从 &lt;N&gt; 号牌局开始（1 到 999999999）。</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Speaks &lt;CODE&gt; for this run: en (English), zh_TW (Traditional Chinese, also zh_HK) or zh_CN (Simplified Chinese).</source>
        <translation>本次运行使用语言 &lt;CODE&gt;：en（英语）、zh_TW（繁体中文，也可用 zh_HK）或 zh_CN（简体中文）。</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>--deal needs a deal number from 1 to 999999999</source>
        <translation>--deal 需要一个 1 到 999999999 的牌局编号</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>--lang %1: the game does not speak this language; it speaks en (English), zh_TW (Traditional Chinese) and zh_CN (Simplified Chinese)</source>
        <translation>--lang %1：游戏没有这种语言；可用的有 en（英语）、zh_TW（繁体中文）和 zh_CN（简体中文）</translation>
    </message>
    <message>
        <source>Starts another copy even when the game is already running, instead of bringing the running one to the front. The other copy keeps none of its rounds in the hand history.</source>
        <translation>即使游戏已在运行，也另外启动一个，而不是把正在运行的那个带到最前面。另外启动的这个不会把任何牌局记入牌局记录。</translation>
    </message>
</context>
<context>
    <name>DealNumberDialog</name>
    <message>
        <source>Play Deal Number</source>
        <translation>玩指定牌局</translation>
    </message>
    <message>
        <source>&amp;Deal number (1 to 999999999). The same number always deals the same tiles.</source>
        <translation>牌局编号(&amp;D)：1 到 999999999，同一编号总是发出同样的牌。</translation>
    </message>
</context>
<context>
    <name>GameActions</name>
    <message>
        <source>$&amp;5</source>
        <translation>$&amp;5</translation>
    </message>
    <message>
        <source>$1&amp;0</source>
        <translation>$1&amp;0</translation>
    </message>
    <message>
        <source>$&amp;15</source>
        <translation>$&amp;15</translation>
    </message>
    <message>
        <source>$&amp;20</source>
        <translation>$&amp;20</translation>
    </message>
    <message>
        <source>$25</source>
        <translation>$25</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>发牌(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Arrange Tiles</source>
        <translation>配牌(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Done Arranging Tiles</source>
        <translation>配牌完成(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Review Last Round</source>
        <translation>复盘上一局(&amp;R)</translation>
    </message>
    <message>
        <source>Reset &amp;Wallet</source>
        <translation>重置钱包(&amp;W)</translation>
    </message>
    <message>
        <source>Play Deal &amp;Number...</source>
        <translation>玩指定牌局(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Replay Last Deal</source>
        <translation>重玩上一局(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Drop the Picked Tile</source>
        <translation>放下选中的牌</translation>
    </message>
    <message>
        <source>&amp;Tile Rank</source>
        <translation>显示牌型(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Ranking Tips</source>
        <translation>牌型提示(&amp;R)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>统计(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>查看帮助(&amp;H)...</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <translation>切换应用程序语言(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;About ZANT Pai Gow</source>
        <translation>关于 ZANT™ 牌九(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>关于 Qt(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>下注(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>操作(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Hand &amp;History...</source>
        <translation>牌局记录(&amp;H)...</translation>
    </message>
    <message>
        <source>Reset &amp;Statistics...</source>
        <translation>重置统计(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number</source>
        <translation>复制牌局编号(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Number %1</source>
        <extracomment>the Game menu&apos;s item: %1 the number of the deal on the table, or of the last one dealt</extracomment>
        <translation>复制牌局编号 %1(&amp;C)</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>Gee Joon</source>
        <comment>hand: 1/2 with 2/4, the best hand</comment>
        <translation>至尊</translation>
    </message>
    <message>
        <source>Teen</source>
        <comment>hand: a pair of 6/6</comment>
        <translation>双天</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>hand: a pair of 1/1</comment>
        <translation>双地</translation>
    </message>
    <message>
        <source>Yun</source>
        <comment>hand: a pair of 4/4</comment>
        <translation>双人</translation>
    </message>
    <message>
        <source>Gor</source>
        <comment>hand: a pair of 1/3</comment>
        <translation>双和</translation>
    </message>
    <message>
        <source>Mooy</source>
        <comment>hand: a pair of 5/5</comment>
        <translation>双梅</translation>
    </message>
    <message>
        <source>Chong</source>
        <comment>hand: a pair of 3/3</comment>
        <translation>双长三</translation>
    </message>
    <message>
        <source>Bon</source>
        <comment>hand: a pair of 2/2</comment>
        <translation>双板凳</translation>
    </message>
    <message>
        <source>Foo</source>
        <comment>hand: a pair of 5/6</comment>
        <translation>双斧头</translation>
    </message>
    <message>
        <source>Ping</source>
        <comment>hand: a pair of 4/6</comment>
        <translation>双红头</translation>
    </message>
    <message>
        <source>Tit</source>
        <comment>hand: a pair of 1/6</comment>
        <translation>双高脚</translation>
    </message>
    <message>
        <source>Look</source>
        <comment>hand: a pair of 1/5</comment>
        <translation>双零霖</translation>
    </message>
    <message>
        <source>Gow</source>
        <comment>hand: the unmatched nines 4/5 and 3/6</comment>
        <translation>杂九</translation>
    </message>
    <message>
        <source>Bot</source>
        <comment>hand: the unmatched eights 3/5 and 2/6</comment>
        <translation>杂八</translation>
    </message>
    <message>
        <source>Chit</source>
        <comment>hand: the unmatched sevens 3/4 and 2/5</comment>
        <translation>杂七</translation>
    </message>
    <message>
        <source>NG</source>
        <comment>hand: the unmatched fives 1/4 and 2/3</comment>
        <translation>杂五</translation>
    </message>
    <message>
        <source>Wong</source>
        <comment>hand: 6/6 with a nine (Teen Wong)</comment>
        <translation>天王</translation>
    </message>
    <message>
        <source>Wong</source>
        <comment>hand: 1/1 with a nine (Day Wong)</comment>
        <translation>地王</translation>
    </message>
    <message>
        <source>Gong</source>
        <comment>hand: 6/6 with an eight (Teen Gong)</comment>
        <translation>天杠</translation>
    </message>
    <message>
        <source>Gong</source>
        <comment>hand: 1/1 with an eight (Day Gong)</comment>
        <translation>地杠</translation>
    </message>
    <message>
        <source>0</source>
        <comment>hand: no points</comment>
        <translation>零点</translation>
    </message>
    <message>
        <source>1</source>
        <comment>hand: one point</comment>
        <translation>一点</translation>
    </message>
    <message>
        <source>2</source>
        <comment>hand: two points</comment>
        <translation>二点</translation>
    </message>
    <message>
        <source>3</source>
        <comment>hand: three points</comment>
        <translation>三点</translation>
    </message>
    <message>
        <source>4</source>
        <comment>hand: four points</comment>
        <translation>四点</translation>
    </message>
    <message>
        <source>5</source>
        <comment>hand: five points</comment>
        <translation>五点</translation>
    </message>
    <message>
        <source>6</source>
        <comment>hand: six points</comment>
        <translation>六点</translation>
    </message>
    <message>
        <source>7</source>
        <comment>hand: seven points</comment>
        <translation>七点</translation>
    </message>
    <message>
        <source>8</source>
        <comment>hand: eight points</comment>
        <translation>八点</translation>
    </message>
    <message>
        <source>9</source>
        <comment>hand: nine points</comment>
        <translation>九点</translation>
    </message>
    <message>
        <source>-&gt;%1</source>
        <extracomment>after a sum of pips of ten or more: what it wraps to (&quot;makes 15-&gt;5&quot;)</extracomment>
        <translation>→%1</translation>
    </message>
    <message>
        <source>ZANT(tm) Pai Gow</source>
        <extracomment>the game&apos;s name in window titles and the About box; &quot;Pai Gow&quot; may be written in the translation&apos;s own script</extracomment>
        <translation>ZANT™ 牌九</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <extracomment>a tile by its two halves, low first (&quot;2/4&quot;)</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>*%1*</source>
        <extracomment>points made with a wild Gee Joon tile (&quot;*5*&quot;); %1 is the points</extracomment>
        <translation>%1（百搭）</translation>
    </message>
    <message>
        <source>Double %1 makes %2</source>
        <extracomment>how a pair was made: %1 the tile, %2 the hand&apos;s name</extracomment>
        <translation>一对 %1 组成 %2</translation>
    </message>
    <message>
        <source>Unmatched %1 and %2 makes %3</source>
        <extracomment>how an unmatched pair was made: %1 and %2 the tiles, %3 the hand&apos;s name</extracomment>
        <translation>杂对 %1 和 %2 组成 %3</translation>
    </message>
    <message>
        <source>%1 and %2 makes %3</source>
        <extracomment>how Gee Joon, a Wong or a Gong was made: %1 and %2 the tiles, %3 the hand&apos;s name</extracomment>
        <translation>%1 和 %2 组成 %3</translation>
    </message>
    <message>
        <source>Wild %1 used as a %2 + %3+%4 makes %5%6</source>
        <extracomment>%1 the wild tile, %2 what it counts (3 or 6), %3+%4 the other tile&apos;s halves, %5 the sum, %6 what the sum wraps to if ten or more (&quot;-&gt;5&quot;, or nothing)</extracomment>
        <translation>百搭 %1 当作 %2 + %3+%4 得 %5%6</translation>
    </message>
    <message>
        <source>%1+%2 + %3+%4 makes %5%6</source>
        <extracomment>%1+%2 and %3+%4 the halves of the two tiles, %5 the sum, %6 what the sum wraps to if ten or more (&quot;-&gt;5&quot;, or nothing)</extracomment>
        <translation>%1+%2 + %3+%4 得 %5%6</translation>
    </message>
    <message>
        <source>Player has %1 and %2</source>
        <extracomment>the player&apos;s rank line: %1 the low hand, %2 the high hand</extracomment>
        <translation>闲家：%1、%2</translation>
    </message>
    <message>
        <source>Dealer has %1 and %2</source>
        <extracomment>the dealer&apos;s rank line: %1 the low hand, %2 the high hand</extracomment>
        <translation>庄家：%1、%2</translation>
    </message>
    <message>
        <source>Wallet: %1   Bet: %2</source>
        <extracomment>the line under the table: %1 the money in the wallet, %2 the bet on the table</extracomment>
        <translation>钱包：%1   赌注：%2</translation>
    </message>
    <message>
        <source>$%1</source>
        <extracomment>an amount of dollars (&quot;$25&quot;, &quot;$4.92&quot;)</extracomment>
        <translation>$%1</translation>
    </message>
    <message>
        <source>Are you sure you wish to reset your wallet back to $500.00?</source>
        <translation>确定要将钱包重置为 $500.00 吗？</translation>
    </message>
    <message>
        <source>Do you have a gambling problem?</source>
        <translation>你有赌瘾吗？</translation>
    </message>
    <message>
        <source>The first step to recovery is to admit you need help.

If you need help with a gambling problem in the US, call 1-800-GAMBLER</source>
        <translation>戒赌的第一步，是承认自己需要帮助。

如果你在美国需要戒赌协助，请致电 1-800-GAMBLER</translation>
    </message>
    <message>
        <source>Congratulations! You are flat broke. I hope you learned your lesson. Gambling is evil.</source>
        <translation>恭喜！你已经输得精光。希望你吸取教训。赌博害人。</translation>
    </message>
    <message>
        <source>Type a deal number from 1 to 999999999.</source>
        <translation>请输入 1 到 999999999 的牌局编号。</translation>
    </message>
    <message>
        <source>A deal number is digits only (0 to 9), from 1 to 999999999.</source>
        <translation>牌局编号只能由数字（0 到 9）组成，范围为 1 到 999999999。</translation>
    </message>
    <message>
        <source>There is no deal 0: deals are numbered from 1 to 999999999.</source>
        <translation>没有 0 号牌局：牌局编号为 1 到 999999999。</translation>
    </message>
    <message>
        <source>Deals are numbered from 1 to 999999999 only.</source>
        <translation>牌局编号只能是 1 到 999999999。</translation>
    </message>
    <message>
        <source>+$%1</source>
        <extracomment>an amount of money gained (&quot;+$0.76&quot;)</extracomment>
        <translation>+$%1</translation>
    </message>
    <message>
        <source>-$%1</source>
        <extracomment>an amount of money lost (&quot;-$4.92&quot;)</extracomment>
        <translation>-$%1</translation>
    </message>
    <message>
        <source>The best pairing gives up %1 on the high hand to win its low hand %2 more often.</source>
        <translation>最佳配法的大牌胜率低 %1，换来小牌胜率高 %2。</translation>
    </message>
    <message>
        <source>The best pairing gives up %1 on the low hand to win its high hand %2 more often.</source>
        <translation>最佳配法的小牌胜率低 %1，换来大牌胜率高 %2。</translation>
    </message>
    <message>
        <source>The best pairing wins its high hand %1 and its low hand %2 more often.</source>
        <translation>最佳配法的大牌胜率高 %1，小牌胜率高 %2。</translation>
    </message>
    <message>
        <source>Neither hand wins more often, but the best pairing loses the round %1 less often.</source>
        <translation>两手牌的胜率都没有提高，但最佳配法整局输的概率低 %1。</translation>
    </message>
    <message>
        <source>Neither hand wins more often, but the best pairing wins the round %1 more often.</source>
        <translation>两手牌的胜率都没有提高，但最佳配法整局胜率高 %1。</translation>
    </message>
    <message>
        <source>Both pairings are worth the same.</source>
        <translation>两种配法价值相同。</translation>
    </message>
    <message>
        <source>The best pairing keeps %1 together.</source>
        <extracomment>%1 the pair the best pairing keeps as one hand (&quot;Bon 8&quot;)</extracomment>
        <translation>最佳配法保留%1不拆。</translation>
    </message>
    <message>
        <source>The best pairing splits %1 to make two stronger hands.</source>
        <extracomment>%1 the pair the best pairing pulls apart (&quot;Gow 13&quot;)</extracomment>
        <translation>最佳配法拆开%1，配成两手更强的牌。</translation>
    </message>
    <message>
        <source>The best pairing counts the Gee Joon tile %1 as %2, not %3, to make %4.</source>
        <extracomment>%1 the wild tile, %2 what it counts as in the best pairing (3 or 6), %3 what it counts as in the other, %4 the hand it makes (&quot;*8*&quot;)</extracomment>
        <translation>最佳配法把 %1 当作 %2 而不是 %3，得到%4。</translation>
    </message>
    <message>
        <source>The other pairing&apos;s high hand, as strong but with a weaker tile, loses a tie to the dealer %1 more often (copies go to the dealer).</source>
        <extracomment>%1 how much more often the other pairing&apos;s high hand loses a tie, in percentage points</extracomment>
        <translation>另一种配法的大牌同样大，但单张较小，与庄家同级时输的概率高 %1（完全相同时庄家赢）。</translation>
    </message>
    <message>
        <source>The other pairing&apos;s low hand, as strong but with a weaker tile, loses a tie to the dealer %1 more often (copies go to the dealer).</source>
        <extracomment>%1 how much more often the other pairing&apos;s low hand loses a tie, in percentage points</extracomment>
        <translation>另一种配法的小牌同样大，但单张较小，与庄家同级时输的概率高 %1（完全相同时庄家赢）。</translation>
    </message>
    <message>
        <source>1 percentage point</source>
        <extracomment>how much more or less often a hand or round is won or lost: one percentage point</extracomment>
        <translation>1 个百分点</translation>
    </message>
    <message>
        <source>%1 percentage points</source>
        <extracomment>how much more or less often a hand or round is won or lost: %1 the difference of two percentages (&quot;26&quot;, &quot;0.4&quot;), not a percentage of one</extracomment>
        <translation>%1 个百分点</translation>
    </message>
    <message>
        <source>The best pairing puts %1 with %2 to make %3.</source>
        <extracomment>%1 the 6/6 or 1/1, %2 the tile it is put with, %3 the Wong or Gong they make (&quot;Gong 19&quot;)</extracomment>
        <translation>最佳配法把 %1 与 %2 配成%3。</translation>
    </message>
    <message>
        <source>%1: %2 with %3, the best hand of all.</source>
        <extracomment>the rank line&apos;s tip: %1 the hand&apos;s name, %2 and %3 its tiles</extracomment>
        <translation>%1：%2 配 %3，所有牌型中最大。</translation>
    </message>
    <message>
        <source>%1: a pair of %2, the named hand ranked %3 of %4 (1 is the best).</source>
        <extracomment>the rank line&apos;s tip: %1 the hand&apos;s name (&quot;Bon 8&quot;), %2 its tile, %3 its rank, %4 how many named hands there are</extracomment>
        <translation>%1：一对 %2，在 %4 种有名称的牌型中排第 %3（1 最大）。</translation>
    </message>
    <message>
        <source>%1: %2 with %3, the named hand ranked %4 of %5 (1 is the best).</source>
        <extracomment>the rank line&apos;s tip: %1 the hand&apos;s name (&quot;Gow 13&quot;), %2 and %3 its tiles, %4 its rank, %5 how many named hands there are</extracomment>
        <translation>%1：%2 配 %3，在 %5 种有名称的牌型中排第 %4（1 最大）。</translation>
    </message>
    <message>
        <source>%1: %2 points, the stars marking a Gee Joon tile (%3) that counts as 3 or 6, whichever gives more points: here %4.</source>
        <extracomment>the rank line&apos;s tip on a hand with a wild tile (&quot;*6*&quot;): %1 the name, %2 the points, %3 the wild tile, %4 what it counted as (3 or 6)</extracomment>
        <translation>%1：%2 点，星号表示牌中有百搭的丁三或二四（%3），可当 3 或 6，取点数较大者：这里当 %4。</translation>
    </message>
    <message>
        <source>%1: %2 points, the pips of both tiles added up without the tens.</source>
        <extracomment>the rank line&apos;s tip on a point hand: %1 the name (&quot;7&quot;), %2 the points</extracomment>
        <translation>%1：%2 点，两张牌的点数相加，只取个位数。</translation>
    </message>
    <message>
        <source>Every named hand beats every point hand; of the points, 9 is the best and 0 the least.</source>
        <extracomment>the rank line&apos;s tip, its last line</extracomment>
        <translation>任何有名称的牌型都大于任何点数牌；点数中 9 点最大，0 点最小。</translation>
    </message>
    <message>
        <source>Gee Joon 1</source>
        <comment>hand with its rank: 1/2 with 2/4, the best hand</comment>
        <translation>至尊</translation>
    </message>
    <message>
        <source>Teen 2</source>
        <comment>hand with its rank: a pair of 6/6</comment>
        <translation>双天</translation>
    </message>
    <message>
        <source>Day 3</source>
        <comment>hand with its rank: a pair of 1/1</comment>
        <translation>双地</translation>
    </message>
    <message>
        <source>Yun 4</source>
        <comment>hand with its rank: a pair of 4/4</comment>
        <translation>双人</translation>
    </message>
    <message>
        <source>Gor 5</source>
        <comment>hand with its rank: a pair of 1/3</comment>
        <translation>双和</translation>
    </message>
    <message>
        <source>Mooy 6</source>
        <comment>hand with its rank: a pair of 5/5</comment>
        <translation>双梅</translation>
    </message>
    <message>
        <source>Chong 7</source>
        <comment>hand with its rank: a pair of 3/3</comment>
        <translation>双长三</translation>
    </message>
    <message>
        <source>Bon 8</source>
        <comment>hand with its rank: a pair of 2/2</comment>
        <translation>双板凳</translation>
    </message>
    <message>
        <source>Foo 9</source>
        <comment>hand with its rank: a pair of 5/6</comment>
        <translation>双斧头</translation>
    </message>
    <message>
        <source>Ping 10</source>
        <comment>hand with its rank: a pair of 4/6</comment>
        <translation>双红头</translation>
    </message>
    <message>
        <source>Tit 11</source>
        <comment>hand with its rank: a pair of 1/6</comment>
        <translation>双高脚</translation>
    </message>
    <message>
        <source>Look 12</source>
        <comment>hand with its rank: a pair of 1/5</comment>
        <translation>双零霖</translation>
    </message>
    <message>
        <source>Gow 13</source>
        <comment>hand with its rank: the unmatched nines 4/5 and 3/6</comment>
        <translation>杂九</translation>
    </message>
    <message>
        <source>Bot 14</source>
        <comment>hand with its rank: the unmatched eights 3/5 and 2/6</comment>
        <translation>杂八</translation>
    </message>
    <message>
        <source>Chit 15</source>
        <comment>hand with its rank: the unmatched sevens 3/4 and 2/5</comment>
        <translation>杂七</translation>
    </message>
    <message>
        <source>NG 16</source>
        <comment>hand with its rank: the unmatched fives 1/4 and 2/3</comment>
        <translation>杂五</translation>
    </message>
    <message>
        <source>Wong 17</source>
        <comment>hand with its rank: 6/6 with a nine (Teen Wong)</comment>
        <translation>天王</translation>
    </message>
    <message>
        <source>Wong 18</source>
        <comment>hand with its rank: 1/1 with a nine (Day Wong)</comment>
        <translation>地王</translation>
    </message>
    <message>
        <source>Gong 19</source>
        <comment>hand with its rank: 6/6 with an eight (Teen Gong)</comment>
        <translation>天杠</translation>
    </message>
    <message>
        <source>Gong 20</source>
        <comment>hand with its rank: 1/1 with an eight (Day Gong)</comment>
        <translation>地杠</translation>
    </message>
    <message>
        <source>%1 - WINNER</source>
        <extracomment>the player&apos;s rank line (%1) when the player won the round</extracomment>
        <translation>%1（赢）</translation>
    </message>
    <message>
        <source>%1 - Lose</source>
        <extracomment>the dealer&apos;s rank line (%1) when the dealer lost the round</extracomment>
        <translation>%1（输）</translation>
    </message>
    <message>
        <source>%1 - PUSH</source>
        <extracomment>the player&apos;s rank line (%1) when the round was a push (a tie)</extracomment>
        <translation>%1（平局）</translation>
    </message>
    <message>
        <source>%1 - Push</source>
        <extracomment>the dealer&apos;s rank line (%1) when the round was a push (a tie)</extracomment>
        <translation>%1（平局）</translation>
    </message>
    <message>
        <source>%1 - LOSE</source>
        <extracomment>the player&apos;s rank line (%1) when the player lost the round</extracomment>
        <translation>%1（输）</translation>
    </message>
    <message>
        <source>%1 - Winner</source>
        <extracomment>the dealer&apos;s rank line (%1) when the dealer won the round</extracomment>
        <translation>%1（赢）</translation>
    </message>
    <message>
        <source>The best pairing gives up %1 on the high hand to win its low hand %2 more often.</source>
        <comment>after a cause</comment>
        <extracomment>follows a sentence about what the best pairing does; %1 how much less often the high hand wins, %2 how much more often the low hand wins</extracomment>
        <translation>大牌胜率因此低 %1，换来小牌胜率高 %2。</translation>
    </message>
    <message>
        <source>The best pairing gives up %1 on the low hand to win its high hand %2 more often.</source>
        <comment>after a cause</comment>
        <extracomment>follows a sentence about what the best pairing does; %1 how much less often the low hand wins, %2 how much more often the high hand wins</extracomment>
        <translation>小牌胜率因此低 %1，换来大牌胜率高 %2。</translation>
    </message>
    <message>
        <source>The best pairing wins its high hand %1 and its low hand %2 more often.</source>
        <comment>after a cause</comment>
        <extracomment>follows a sentence about what the best pairing does; %1 and %2 how much more often the high and the low hand win</extracomment>
        <translation>大牌胜率因此高 %1，小牌胜率高 %2。</translation>
    </message>
    <message>
        <source>Neither hand wins more often, but the best pairing loses the round %1 less often.</source>
        <comment>after a cause</comment>
        <extracomment>follows a sentence about what the best pairing does; %1 how much less often the round is lost</extracomment>
        <translation>两手牌的胜率虽然都没有提高，但整局输的概率低 %1。</translation>
    </message>
    <message>
        <source>Neither hand wins more often, but the best pairing wins the round %1 more often.</source>
        <comment>after a cause</comment>
        <extracomment>follows a sentence about what the best pairing does; %1 how much more often the round is won</extracomment>
        <translation>两手牌的胜率虽然都没有提高，但整局胜率高 %1。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a reason&apos;s two sentences</comment>
        <extracomment>two sentences of the coach joined: %1 what the best pairing does, %2 what that does to each hand (English puts a space between them)</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>HandHistory</name>
    <message>
        <source>Another copy of the game is keeping the hand history %1.

This copy shows the rounds kept there, but keeps none of the rounds played in it.</source>
        <translation>另一个运行中的游戏正在使用牌局记录 %1。

本次游戏会显示其中已有的牌局，但不会记录这次玩的任何牌局。</translation>
    </message>
    <message>
        <source>Another copy of the game is keeping the hand history %1.

This copy keeps none of the rounds played in it.</source>
        <translation>另一个运行中的游戏正在使用牌局记录 %1。

本次游戏不会记录任何牌局。</translation>
    </message>
    <message>
        <source>The hand history %1 is damaged and could not be moved aside.

The game goes on, but keeps none of its rounds.</source>
        <translation>牌局记录 %1 已损坏，且无法移到一旁。

游戏照常进行，但不会记录任何牌局。</translation>
    </message>
    <message>
        <source>The hand history %1 is damaged and cannot be kept any longer.

It was set aside as %2, as it was, and a new history was begun in its place: the rounds of this game are kept there.</source>
        <translation>牌局记录 %1 已损坏，无法再继续使用。

原文件已原封不动地保留为 %2，并在原处开始新的记录：本次游戏的牌局会记在新记录里。</translation>
    </message>
    <message>
        <source>The hand history %1 could not be brought up to date.

It is shown as it was, and the game keeps none of the rounds played in it.</source>
        <translation>无法更新牌局记录 %1。

记录按原样显示，本次游戏不会记录任何牌局。</translation>
    </message>
    <message>
        <source>The hand history %1 cannot be opened.

The game goes on, but keeps none of its rounds.</source>
        <translation>无法打开牌局记录 %1。

游戏照常进行，但不会记录任何牌局。</translation>
    </message>
    <message>
        <source>The hand history %1 was written by a newer version of the game.

This version shows it and leaves it as it is, but keeps none of the rounds played in it.</source>
        <translation>牌局记录 %1 是由较新版本的游戏写成。

此版本会显示它并保持原样，但不会记录这次玩的任何牌局。</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>1</source>
        <comment>caption of the single tile 6/6 (Teen), tile rank 1</comment>
        <translation>天 1</translation>
    </message>
    <message>
        <source>2</source>
        <comment>caption of the single tile 1/1 (Day), tile rank 2</comment>
        <translation>地 2</translation>
    </message>
    <message>
        <source>3</source>
        <comment>caption of the single tile 4/4 (Yun), tile rank 3</comment>
        <translation>人 3</translation>
    </message>
    <message>
        <source>4</source>
        <comment>caption of the single tile 1/3 (Gor), tile rank 4</comment>
        <translation>和 4</translation>
    </message>
    <message>
        <source>5</source>
        <comment>caption of the single tile 5/5 (Mooy), tile rank 5</comment>
        <translation>梅 5</translation>
    </message>
    <message>
        <source>6</source>
        <comment>caption of the single tile 3/3 (Chong), tile rank 6</comment>
        <translation>长三 6</translation>
    </message>
    <message>
        <source>7</source>
        <comment>caption of the single tile 2/2 (Bon), tile rank 7</comment>
        <translation>板凳 7</translation>
    </message>
    <message>
        <source>8</source>
        <comment>caption of the single tile 5/6 (Foo), tile rank 8</comment>
        <translation>斧头 8</translation>
    </message>
    <message>
        <source>9</source>
        <comment>caption of the single tile 4/6 (Ping), tile rank 9</comment>
        <translation>红头十 9</translation>
    </message>
    <message>
        <source>10</source>
        <comment>caption of the single tile 1/6 (Tit), tile rank 10</comment>
        <translation>高脚七 10</translation>
    </message>
    <message>
        <source>11</source>
        <comment>caption of the single tile 1/5 (Look), tile rank 11</comment>
        <translation>零霖六 11</translation>
    </message>
    <message>
        <source>12</source>
        <comment>caption of the single tile 4/5 (a nine), tile rank 12</comment>
        <translation>杂九 12</translation>
    </message>
    <message>
        <source>12</source>
        <comment>caption of the single tile 3/6 (a nine), tile rank 12</comment>
        <translation>杂九 12</translation>
    </message>
    <message>
        <source>13</source>
        <comment>caption of the single tile 3/5 (an eight), tile rank 13</comment>
        <translation>杂八 13</translation>
    </message>
    <message>
        <source>13</source>
        <comment>caption of the single tile 2/6 (an eight), tile rank 13</comment>
        <translation>杂八 13</translation>
    </message>
    <message>
        <source>14</source>
        <comment>caption of the single tile 3/4 (a seven), tile rank 14</comment>
        <translation>杂七 14</translation>
    </message>
    <message>
        <source>14</source>
        <comment>caption of the single tile 2/5 (a seven), tile rank 14</comment>
        <translation>杂七 14</translation>
    </message>
    <message>
        <source>15</source>
        <comment>caption of the single tile 2/4 (Gee Joon), tile rank 15</comment>
        <translation>二四 15</translation>
    </message>
    <message>
        <source>16</source>
        <comment>caption of the single tile 1/4 (a five), tile rank 16</comment>
        <translation>杂五 16</translation>
    </message>
    <message>
        <source>16</source>
        <comment>caption of the single tile 2/3 (a five), tile rank 16</comment>
        <translation>杂五 16</translation>
    </message>
    <message>
        <source>17</source>
        <comment>caption of the single tile 1/2 (Gee Joon), tile rank 17</comment>
        <translation>丁三 17</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>caption of a named hand in the help pictures: %1 its name, %2 its rank (&quot;Teen - 2&quot;)</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pairs 1 - 8</source>
        <translation>对子 1～8</translation>
    </message>
    <message>
        <source>Pairs 9 - 16</source>
        <translation>对子 9～16</translation>
    </message>
    <message>
        <source>Wongs/Gongs</source>
        <translation>王／杠</translation>
    </message>
    <message>
        <source>Singles</source>
        <translation>单张</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>ZANT(tm) Pai Gow Help</source>
        <translation>ZANT™ 牌九帮助</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>目的</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>游戏流程</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>牌型大小</translation>
    </message>
    <message>
        <source>General Rules Of Play</source>
        <translation>基本打法</translation>
    </message>
    <message>
        <source>1) Play the pairs (Unmatched pairs are often overlooked)</source>
        <translation>1) 有对子就配成对子（杂对常被忽略）</translation>
    </message>
    <message>
        <source>2) Play the Wongs/Gongs (a 2 or a 12 with a 7, 8, or a 9)</source>
        <translation>2) 有王或杠就配成王或杠（天牌或地牌配 7、8 或 9 点的牌）</translation>
    </message>
    <message>
        <source>3) Play two small dominoes that equal 7, 8, or 9</source>
        <translation>3) 用两张小骨牌凑成 7、8 或 9 点</translation>
    </message>
    <message>
        <source>Computer Method of Play</source>
        <translation>电脑的打法</translation>
    </message>
    <message>
        <source>Pai Gow is an ancient Chinese domino game similar to Baccarat. The object is to arrange your four dominoes in the best way to beat the banker.</source>
        <translation>牌九是一种古老的中国骨牌游戏，与百家乐相似。目的是把你的四张骨牌做最好的搭配，以击败庄家。</translation>
    </message>
    <message>
        <source>After a bet has been made, the banker shuffles a standard set of Chinese dominoes and deals four dominoes to each player, including the banker. A pair of dominoes signifies a &quot;hand&quot;, therefore you have two &quot;hands&quot;. The player arranges the four dominoes to make the two highest hands possible. The hand with the highest ranking is called the &quot;high hand&quot; and the other hand is called the &quot;low hand&quot;. In order to win, the player&apos;s high hand must outrank the banker&apos;s high hand and the player&apos;s low hand must outrank the banker&apos;s low hand. If only the player&apos;s high hand OR the low hand outranks the banker&apos;s high hand OR low hand, then the hand is a push. If both the banker&apos;s hands outrank the player&apos;s hands, then banker wins. In the case of identical ranking hands, each domino also has a ranking. The hand with the highest ranking domino is the winner. If both hands are identical in rank and the highest ranking domino in both hands are identical, the banker wins. This is the only advantage to being the banker. Since the game is one of the most fair gambling games (odds-wise), the banker retains $1 of all wins, similar to Las Vegas rules.</source>
        <translation>下注之后，庄家洗好一副标准的中国骨牌，给每位玩家（包括庄家）各发四张。两张骨牌为一“手”，所以你有两手牌。玩家把四张骨牌配成最大的两手牌。较大的一手称为“大牌”，另一手称为“小牌”。要赢，玩家的大牌必须大于庄家的大牌，而且玩家的小牌也必须大于庄家的小牌。如果玩家只有大牌或只有小牌大于庄家，这一局就是平局。如果庄家两手都大于玩家，庄家赢。两手牌型相同时，再比每张骨牌的大小：有较大骨牌的一手赢。如果两手牌型相同，最大的骨牌也相同，庄家赢。这是做庄家唯一的好处。由于这是最公平的赌博游戏之一（就赔率而言），玩家每赢一局，庄家都从赢得的钱中抽水 $1，与拉斯维加斯的规则相似。</translation>
    </message>
    <message>
        <source>Hands are ranked by ancient symbolic patterns, shown on this help screen. The highest ranking hand you can have is Gee Joon (1/2 &amp; 2/4). The next highest ranking hand is Teen (6/6 &amp; 6/6), and so on. You&apos;ll notice that with the exception of Gee Joon, matched pairs (such as 6/6 &amp; 6/6) are the highest hands you can make, followed by unmatched pairs (such as 3/6 and 4/5), followed by Wongs, followed by Gongs, then by the sum of all the dots on the pair of dominoes together. The highest ranking sum is 9, and the lowest ranking sum is 0. If the sum is greater than 9, subtract 10 and use this number as the sum. For example: if the sum is 17, you will use 7 as the sum. </source>
        <translation>牌型的大小依照古老的传统排定，见本帮助的图片。最大的一手是至尊（1/2 和 2/4），其次是双天（6/6 和 6/6），依此类推。你会发现，除了至尊，对子（例如 6/6 和 6/6）是最大的牌，其次是杂对（例如 3/6 和 4/5），然后是王，再来是杠，最后按两张骨牌点数的总和比较。总和最大是 9，最小是 0。如果总和大于 9，减去 10 作为点数。例如：总和是 17，点数就是 7。</translation>
    </message>
    <message>
        <source>Also note the two dominoes used to make Gee Joon (1/2 &amp; 2/4) are wildcards, of sorts. A 1/2 or a 2/4 can be used interchangably. For example: If you have a 2/5 and 1/2, then sum could be 10 OR A 13. Since 10 would be a 0 and 13 would be a 3, you would make the 1/2 worth a 2/4, because 3 is a higher ranking hand than a zero.</source>
        <translation>另外，组成至尊的两张骨牌（丁三 1/2 和二四 2/4）可算是百搭牌：1/2 和 2/4 可以互换。例如：如果你有 2/5 和 1/2，总和可以是 10 或 13。由于 10 是零点，13 是三点，你会把 1/2 当作 2/4，因为三点比零点大。</translation>
    </message>
    <message>
        <source>4) Play the biggest domino with the smallest, making the low hand as high as possible</source>
        <translation>4) 把最大的骨牌配最小的骨牌，让小牌尽量大</translation>
    </message>
    <message>
        <source>5) These rules should cover about 80% of all hands. You&apos;ll have to come up with a strategy of your own for the other 20%.</source>
        <translation>5) 这些规则大约适用于八成的牌，其余两成要靠你自己的策略。</translation>
    </message>
    <message>
        <source>Yes, I know it&apos;s cheating, but after you play your hand, the computer checks to see if it is able to beat your hand. If not, it checks to see if it can push your hand. If it can&apos;t do either, the computer concedes. Since the game is free, I didn&apos;t feel the need to create a real strategy. If you feel you&apos;d like to do better, then please download our ZANTCard.DLL programming pack from </source>
        <translation>是的，我知道这是作弊：你配好牌后，电脑会看看能否赢你的牌；不能的话，就看看能否与你打成平局；两者都不能，电脑就认输。由于游戏是免费的，我觉得没必要设计真正的策略。如果你想做得更好，请从以下网址下载我们的 ZANTCard.DLL 程序开发包：</translation>
    </message>
    <message>
        <source>Rank %1: %2</source>
        <extracomment>a single tile in a help picture&apos;s description: %1 its caption (its tile rank, or in a translation the tile&apos;s name and rank), %2 the tile (&quot;Rank 1: 6/6&quot;)</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>a pair in a help picture&apos;s description: %1 its caption (&quot;Teen - 2&quot;), %2 and %3 its tiles (&quot;Teen - 2: 6/6 6/6&quot;)</extracomment>
        <translation>%1：%2 和 %3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>two parts of a help picture&apos;s description, one after the other</extracomment>
        <translation>%1；%2</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Your three pairings against all %L1 hands the dealer could hold, at your stake of $%2.
The dealer sees your hands before it sets its own.</source>
        <translation>你的三种配法，对上庄家可能拿到的全部 %L1 种牌，赌注 $%2。
庄家先看你的牌，再配自己的牌。</translation>
    </message>
    <message>
        <source>&amp;Use Pairing</source>
        <translation>采用配法(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>These tiles are not four tiles of one set: there is no hint.</source>
        <translation>这些骨牌不是同一副牌中的四张：没有提示。</translation>
    </message>
    <message>
        <source>%1 (now)</source>
        <translation>%1（当前）</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Expected: what the round nets on average at $%1, the house keeping $1 of every win.
Your stronger hand is played as the high hand.
Low hand wins and High hand wins: how often that hand beats the dealer&apos;s,
once the dealer has set its tiles against both of yours.</source>
        <translation>期望值：赌注 $%1 时平均每局净得的金额（你每赢一局，庄家从中抽水 $1）。
你较大的一手作为大牌。
小牌胜率和大牌胜率：庄家看过你的两手牌并配好自己的牌后，这一手赢过庄家同一手的概率。</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>The round just played could not be written to the hand history %1.

The game goes on. It holds on to the rounds not yet written and writes them with the next round the history takes; rounds still held when the game ends are not kept.</source>
        <translation>刚玩完的这一局无法写入牌局记录 %1。

游戏照常进行。尚未写入的牌局会先保留，等记录能再写入时，随下一局一起写入；游戏结束时仍未写入的牌局则不会保留。</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Won</source>
        <translation>赢</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>输</translation>
    </message>
    <message>
        <source>Hand History</source>
        <translation>牌局记录</translation>
    </message>
    <message>
        <source>&amp;Deal number:</source>
        <translation>牌局编号(&amp;D)：</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>日期(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Outcome:</source>
        <translation>结果(&amp;O)：</translation>
    </message>
    <message>
        <source>Any day</source>
        <translation>任意日期</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>When</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>牌局</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>赌注</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>骨牌</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>你的配法</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>输赢</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>钱包</translation>
    </message>
    <message>
        <source>&amp;Replay Deal</source>
        <translation>重玩此局(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>复盘(&amp;V)</translation>
    </message>
    <message>
        <source>No rounds match.</source>
        <translation>没有符合的牌局。</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>切换应用程序语言</translation>
    </message>
    <message>
        <source>Please choose the &amp;language which should be used for this application:</source>
        <translation>请选择此应用程序使用的语言(&amp;L)：</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The game will speak %1 from its next start.</source>
        <extracomment>%1 the language chosen, named in itself (English, 繁體中文, 简体中文)</extracomment>
        <translation>游戏下次启动时将使用“%1”。</translation>
    </message>
</context>
<context>
    <name>LibraryProblem</name>
    <message>
        <source>The piece library %1 was found neither beside the program, nor in ../lib, nor on the system&apos;s library path.</source>
        <extracomment>%1 the piece library&apos;s file name</extracomment>
        <translation>在程序旁边、../lib 和系统的库路径中都找不到骨牌程序库 %1。</translation>
    </message>
    <message>
        <source>The piece library %1 is there but cannot be loaded: it may be damaged or built for another system.</source>
        <extracomment>%1 the piece library&apos;s file name</extracomment>
        <translation>骨牌程序库 %1 存在，但无法加载：文件可能已损坏，或是为其他系统构建的。</translation>
    </message>
    <message>
        <source>The game cannot start.</source>
        <extracomment>%1 the piece library&apos;s file name, %2 the function it lacks</extracomment>
        <translation>游戏无法启动。</translation>
    </message>
    <message>
        <source>The piece library %1 lacks the function %2 that the game needs: it is an older library or another one.</source>
        <translation>骨牌程序库 %1 缺少游戏需要的函数 %2：它是较旧的版本或别的库。</translation>
    </message>
    <message>
        <source>The piece library %1 cannot be used.</source>
        <extracomment>%1 the piece library&apos;s file name</extracomment>
        <translation>无法使用骨牌程序库 %1。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a reason, then the system&apos;s own words for it</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>重试(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>忽略(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Acknowledge</source>
        <translation>知道了(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;View Settings</source>
        <translation>查看设置(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>PairingTable</name>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>a hand in the hint: %1 and %2 its tiles, %3 its name (&quot;5/5 2/5: 7&quot;)</extracomment>
        <translation>%1 %2：%3</translation>
    </message>
    <message>
        <source>Pairings</source>
        <translation>配法</translation>
    </message>
    <message>
        <source>Pairing</source>
        <extracomment>the columns of the hint and the review; &quot;Low hand wins&quot; and &quot;High hand wins&quot;: how often that hand beats the dealer&apos;s hand once the dealer has played</extracomment>
        <translation>配法</translation>
    </message>
    <message>
        <source>Low hand</source>
        <translation>小牌</translation>
    </message>
    <message>
        <source>High hand</source>
        <translation>大牌</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>赢</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>输</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>期望值</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>two pairings that make the same hands, in one row of the hint (&quot;2 and 3&quot;)</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Low hand wins</source>
        <translation>小牌胜率</translation>
    </message>
    <message>
        <source>High hand wins</source>
        <translation>大牌胜率</translation>
    </message>
    <message>
        <source>Against pairing %1: %2</source>
        <extracomment>why the best pairing beats another: %1 the other pairing&apos;s numbers, %2 the reason</extracomment>
        <translation>对比配法 %1：%2</translation>
    </message>
</context>
<context>
    <name>RoundReviewDialog</name>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>a hand in the review: %1 and %2 its tiles, %3 its name (&quot;5/5 2/5 (7)&quot;)</extracomment>
        <translation>%1 %2 为%3</translation>
    </message>
    <message>
        <source>Review of the Last Round</source>
        <translation>上一局复盘</translation>
    </message>
    <message>
        <source>you won</source>
        <translation>你赢了</translation>
    </message>
    <message>
        <source>a push</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>the dealer won</source>
        <translation>庄家赢了</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>%1 号牌局</translation>
    </message>
    <message>
        <source>An unnumbered deal</source>
        <translation>无编号的牌局</translation>
    </message>
    <message>
        <source>%1 at a stake of $%2: %3. You played %4.</source>
        <translation>%1，赌注 $%2：%3。你的配法：%4。</translation>
    </message>
    <message>
        <source>The dealer held %1.</source>
        <translation>庄家的配法：%1。</translation>
    </message>
    <message>
        <source>These tiles are not four tiles of one set: there are no figures.</source>
        <translation>这些骨牌不是同一副牌中的四张：没有数据。</translation>
    </message>
    <message>
        <source>Yours, best</source>
        <translation>你的（最佳）</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>你的</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>You played a best pairing: %1 a round on average at $%2.</source>
        <translation>你用的正是最佳配法：赌注 $%2 时，平均每局净得 %1。</translation>
    </message>
    <message>
        <source>Your pairing nets %1 a round on average at $%2; the best, %3. It gave away $%4 a round.</source>
        <translation>赌注 $%2 时，按你的配法平均每局净得 %1，按最佳配法则为 %3，即每局损失 $%4。</translation>
    </message>
    <message>
        <source>low hand %1 and high hand %2</source>
        <extracomment>a side&apos;s two hands in the review, low hand first</extracomment>
        <translation>小牌 %1，大牌 %2</translation>
    </message>
    <message>
        <source>Review of the Last Round: Deal %1</source>
        <extracomment>the review&apos;s title after a round: %1 its deal number</extracomment>
        <translation>上一局复盘：%1 号牌局</translation>
    </message>
    <message>
        <source>Review of the Round of %1</source>
        <extracomment>the title of a kept round&apos;s review: %1 when it was played</extracomment>
        <translation>%1 的牌局复盘</translation>
    </message>
    <message>
        <source>Review of Deal %1, %2</source>
        <extracomment>the title of a kept round&apos;s review: %1 its deal number, %2 when it was played</extracomment>
        <translation>%1 号牌局复盘（%2）</translation>
    </message>
    <message>
        <source>Your pairing nets %1 a round on average at $%2; the best, %3. It gave away less than $0.01 a round.</source>
        <translation>赌注 $%2 时，按你的配法平均每局净得 %1，按最佳配法则为 %3，即每局损失不到 $0.01。</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Rounds played:</source>
        <translation>已玩局数：</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>赢局：</translation>
    </message>
    <message>
        <source>Pushes:</source>
        <translation>平局：</translation>
    </message>
    <message>
        <source>Losses:</source>
        <translation>输局：</translation>
    </message>
    <message>
        <source>Money won:</source>
        <translation>赢得金额：</translation>
    </message>
    <message>
        <source>Money lost:</source>
        <translation>输掉金额：</translation>
    </message>
    <message>
        <source>Net:</source>
        <translation>净输赢：</translation>
    </message>
    <message>
        <source>Biggest win:</source>
        <translation>单局最大赢额：</translation>
    </message>
    <message>
        <source>Money staked:</source>
        <translation>总赌注：</translation>
    </message>
    <message>
        <source>Return per dollar staked:</source>
        <translation>每 $1 赌注回报：</translation>
    </message>
    <message>
        <source>Best pairing played:</source>
        <translation>使用最佳配法：</translation>
    </message>
    <message>
        <source>Expected dollars given away:</source>
        <translation>配法损失（期望值）：</translation>
    </message>
    <message>
        <source>Last deal number:</source>
        <translation>上一局编号：</translation>
    </message>
    <message>
        <source>ZANT(tm) Pai Gow Statistics</source>
        <translation>ZANT™ 牌九统计</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1（%2%）</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>尚无</translation>
    </message>
    <message>
        <source>-$%1 per $1</source>
        <translation>-$%1</translation>
    </message>
    <message>
        <source>+$%1 per $1</source>
        <translation>+$%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n rounds (%2%)</source>
        <extracomment>The rounds in which the best pairing was played, of the rounds reviewed, and their share</extracomment>
        <translation>
            <numerusform>%n 局中有 %1 局（%2%）</numerusform>
        </translation>
    </message>
    <message>
        <source>Given away per round:</source>
        <translation>每局配法损失：</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>数据(&amp;F)</translation>
    </message>
    <message>
        <source>Your wallet this session</source>
        <translation>本场钱包</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>局</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>金额（$）</translation>
    </message>
    <message>
        <source>Best pairing played, by session</source>
        <translation>各场次采用最佳配法的比例</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>场次</translation>
    </message>
    <message>
        <source>Percent of rounds</source>
        <translation>占局数百分比</translation>
    </message>
    <message>
        <source>Given away per round, by session</source>
        <translation>各场次每局配法损失</translation>
    </message>
    <message>
        <source>&amp;Wallet</source>
        <translation>钱包(&amp;W)</translation>
    </message>
    <message>
        <source>Best &amp;Pairing</source>
        <translation>最佳配法(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Given Away</source>
        <translation>配法损失(&amp;G)</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>本场</translation>
    </message>
    <message>
        <source>All sessions</source>
        <translation>所有场次</translation>
    </message>
    <message>
        <source>%1, all sessions</source>
        <extracomment>what a figure of all sessions counts, for screen readers: %1 the caption</extracomment>
        <translation>%1，所有场次</translation>
    </message>
    <message>
        <source>Since the statistics were last reset.</source>
        <translation>自上次重置统计以来。</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>Table</source>
        <translation>牌桌</translation>
    </message>
    <message>
        <source>Bet $&amp;5</source>
        <translation>押 $&amp;5</translation>
    </message>
    <message>
        <source>Bet $1&amp;0</source>
        <translation>押 $1&amp;0</translation>
    </message>
    <message>
        <source>Bet $&amp;15</source>
        <translation>押 $&amp;15</translation>
    </message>
    <message>
        <source>Bet $&amp;20</source>
        <translation>押 $&amp;20</translation>
    </message>
    <message>
        <source>Bet $25</source>
        <translation>押 $25</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>发牌(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>配牌(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完成(&amp;D)</translation>
    </message>
    <message>
        <source>The dealer&apos;s hands</source>
        <translation>庄家的牌</translation>
    </message>
    <message>
        <source>Your wallet and bet</source>
        <translation>你的钱包和赌注</translation>
    </message>
    <message>
        <source>Your hands</source>
        <translation>你的牌</translation>
    </message>
    <message>
        <source>Player tile %1</source>
        <translation>闲家第 %1 张牌</translation>
    </message>
    <message>
        <source>Dealer tile %1</source>
        <translation>庄家第 %1 张牌</translation>
    </message>
    <message>
        <source>%1: face down</source>
        <translation>%1：背面朝上</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a tile&apos;s spoken name: %1 which tile (Player tile 2), %2 the tile (2/4)</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>TableWindow</name>
    <message>
        <source>All of us at Velmora hope you enjoy this game as much as we had making it. If you wish to create card and domino games quickly and easily, download our ZANTCard.DLL programming pack by clicking Velmora, L.L.C. above, or at </source>
        <translation>Velmora 全体同仁希望你玩得和我们做这个游戏时一样开心。如果你想快速轻松地制作纸牌和骨牌游戏，请点击上方的 Velmora, L.L.C. 下载我们的 ZANTCard.DLL 程序开发包，或前往 </translation>
    </message>
    <message>
        <source>Numbered deals need version 2.1 or later of the piece library.</source>
        <translation>指定牌局需要 2.1 或更新版本的骨牌程序库。</translation>
    </message>
    <message>
        <source>Start the statistics of all sessions afresh?

This session&apos;s figures stay as they are, and every round stays in the hand history, to be replayed and reviewed.</source>
        <translation>要将所有场次的统计清零吗？

本场的数据保持不变，每一局也都保留在牌局记录中，仍可重玩和复盘。</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>重置统计</translation>
    </message>
    <message>
        <source>Deal %1 is on the clipboard.</source>
        <translation>已将牌局编号 %1 复制到剪贴板。</translation>
    </message>
</context>
</TS>
